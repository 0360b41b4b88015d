# Everything comes from the system; packages.txt names the Debian packages.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
