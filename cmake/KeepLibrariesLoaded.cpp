// For sanitized programs only. Once the graphics driver is unloaded, all that its globals held would count as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
