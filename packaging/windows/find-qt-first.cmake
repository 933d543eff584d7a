# Finds Qt in the top directory before any subdirectory does. Qt's static
# MinGW entry point target is guarded per directory, so finding Qt again in a
# sibling directory would define it twice.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
