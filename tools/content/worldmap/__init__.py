"""Lays out and paints the level map from one description."""
