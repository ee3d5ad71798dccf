"""Reading of source lists and writing of C++ tables, shared by the build tools."""
