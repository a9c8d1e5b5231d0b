"""What the recipes share: job kinds, SVG building blocks and contact sheets."""
