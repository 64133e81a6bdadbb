"""Kept folders of the kill monkey made by hand, for `check_kept_folders` in kept_folders.bash."""
import json
import os


def write_kept_folder(work, index, name, moments, start, equal, killed):
    """One folder under `work` as the monkey keeps a refused kill: the moments recorded before the kill, in their
    order, the start's holdings and the moment of the kill, named "N-equal" or "N-refused" for the verdict that the
    oracle must give, with the case's name in its file "name"."""
    folder = os.path.join(work, f"{index}-{'equal' if equal else 'refused'}")
    os.makedirs(folder)
    for number, held in enumerate(moments):
        with open(os.path.join(folder, f"held-{number:03}.json"), "w") as out:
            json.dump(held, out)
    with open(os.path.join(folder, "start.json"), "w") as out:
        json.dump(start, out)
    with open(os.path.join(folder, "killed"), "w") as out:
        out.write(killed + "\n")
    with open(os.path.join(folder, "name"), "w") as out:
        out.write(name)
