#pragma once

/// Marks what the utility library exports; everything else is hidden.
#if !defined(_WIN32)
#define TAMOUTIL_API __attribute__((visibility("default")))
#elif defined(tamoutil_EXPORTS)
#define TAMOUTIL_API __declspec(dllexport)
#else
#define TAMOUTIL_API __declspec(dllimport)
#endif
