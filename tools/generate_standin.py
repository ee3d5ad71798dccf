"""Writes the source lists of the stand-in catalogue. The same input gives the same lists."""

from common import tool
from compiler import layouts
from compiler.directory import read_directory
from standin import blocks, error_texts, fields, forms, key_figures, offices
from standin.rows import format_list, read_known


def generate(known, directory):
    """{file name: content}, from the folders of the known rows and of the office directory."""
    lists = {layout.name: read_known(known, layout) for layout in layouts.ALL}

    def fill(name, make, *inputs):
        lists[name] = make(lists[name], *inputs)
        return lists[name]

    form_rows = fill("formulare", forms.make_forms)
    block_rows = fill("bloecke", blocks.make_blocks, form_rows)
    fill("blocktexte", blocks.make_block_texts, block_rows)
    field_rows = fill("felder", fields.make_fields, form_rows, block_rows)
    fill("feldkennungen", fields.make_descriptions, field_rows)
    fill("feldtexte", fields.make_field_texts, field_rows)
    fill("kennzahlen", key_figures.make_key_figures, field_rows)
    fill("fehlertexte", error_texts.make_error_texts)
    fill("finanzaemter", offices.make_offices, read_directory(directory))
    return {f"{each.name}.tsv": format_list(each, lists[each.name]) for each in layouts.ALL}


if __name__ == "__main__":
    tool.run(__doc__, generate, "known", "directory")
