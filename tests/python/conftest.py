"""The built tessmar-cli (TESSMAR_CLI, set by ctest) and the checkout's root."""

import os
import pathlib
import subprocess

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def cli():
    path = os.environ.get("TESSMAR_CLI")
    if not path:
        pytest.skip("TESSMAR_CLI names no built tessmar-cli")

    def run(*args, check=True):
        done = subprocess.run([path, *map(str, args)], capture_output=True)
        if check and done.returncode != 0:
            raise AssertionError(done.stderr.decode())
        return done

    return run


@pytest.fixture(scope="session")
def root():
    return ROOT
