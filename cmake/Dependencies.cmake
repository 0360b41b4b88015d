# Everything comes from the system; packages.txt names the Debian packages.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
