"""Turns content/ into res/: `plan` lists the steps, `incremental` runs those whose sources changed."""
from . import incremental, references
from .plan import Plan
from .sources import PackError

__all__ = ["PackError", "pack"]


def pack(content, res, strict=False):
    """Brings `res` up to date. Raises PackError with one line per fault, each naming its file."""
    plan = Plan(content)
    incremental.run(plan.steps, res)
    if strict:
        references.check(plan)
