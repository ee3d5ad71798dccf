"""Writes constant C++ tables. All of them are constexpr, so nothing runs when they are loaded."""

import functools

from common.lists import STORED_ENCODING

# Octal, because a hexadecimal escape would swallow a following digit; "?" could form a trigraph.
_ESCAPES = [
    chr(byte) if 32 <= byte < 127 and chr(byte) not in "\"'?\\" else f"\\{byte:03o}"
    for byte in range(256)
]


@functools.cache
def string(text):
    return '"' + "".join(_ESCAPES[byte] for byte in text.encode(STORED_ENCODING)) + '"'


def character(text):
    return f"'{string(text)[1:-1]}'"


def braces(*members):
    return "{" + ", ".join(map(str, members)) + "}"


class Source:
    """One source file: private arrays, and the public constants that point to them."""

    def __init__(self, header, namespace):
        self._header = header
        self._namespace = namespace
        self._pools = []
        self._private = []
        self._public = []
        self._pointer_lists = {}

    def text_pool(self, name):
        self._pools.append(TextPool(name))
        return self._pools[-1]

    def record_pool(self, element_type, name):
        self._pools.append(RecordPool(element_type, name))
        return self._pools[-1]

    def constant(self, value_type, name, value):
        self._private.append(f"constexpr {value_type} {name} = {value};\n")
        return name

    def array(self, element_type, name, elements):
        self._private.append(_array(element_type, name, elements))
        return name

    def pointer_list(self, record_type, name, pointers):
        """Like array(), but an equal list is stored once: every pointer costs time at load."""
        key = (record_type, *pointers)
        if key not in self._pointer_lists:
            self._pointer_lists[key] = self.array(f"const {record_type}*", name, pointers)
        return self._pointer_lists[key]

    def publish(self, value_type, name, value):
        """Defines a constant that the header declares."""
        self._public.append(f"constinit const {value_type} {name} = {value};\n")

    def __str__(self):
        return "\n".join(
            [
                "// Generated from source lists; do not edit.\n",
                f'#include "{self._header}"\n',
                f"namespace {self._namespace} {{\nnamespace {{\n",
                *map(str, self._pools),
                *self._private,
                "}  // namespace\n",
                *self._public,
                f"}}  // namespace {self._namespace}\n",
            ]
        )


class TextPool:
    """Stores each text once, all in one character array."""

    def __init__(self, name):
        self._name = name
        self._offsets = {}
        self._size = 0

    def pointer_to(self, text):
        if text not in self._offsets:
            self._offsets[text] = self._size
            self._size += len(text) + 1
        return f"{self._name} + {self._offsets[text]}"

    def __str__(self):
        texts = "".join("\n    " + string(text + "\0") for text in self._offsets)
        return f'[[maybe_unused]] constexpr char {self._name}[] = ""{texts};\n'


class RecordPool:
    """Stores each record once."""

    def __init__(self, element_type, name):
        self._type = element_type
        self._name = name
        self._positions = {}

    def pointer_to(self, record):
        return f"{self._name} + {self._positions.setdefault(record, len(self._positions))}"

    def __str__(self):
        return "[[maybe_unused]] " + _array(self._type, self._name, self._positions)


def _array(element_type, name, elements):
    # C++ has no array without elements.
    body = "".join(f"    {element},\n" for element in elements or ["{}"])
    return f"constexpr {element_type} {name}[] = {{\n{body}}};\n"
