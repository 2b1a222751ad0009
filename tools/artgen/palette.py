"""The game's fixed colours (see the art direction)."""
PANEL = "#1E2230"
PANEL_ALPHA = 0.9
TEXT = "#F2F2F2"
GOLD = "#FFC845"
BADGE_RED = "#FF3B30"
DISABLED_ALPHA = 0.55

GRADES = [
    ("Normal", "#9AA0A6"),
    ("Magic", "#4CAF50"),
    ("Rare", "#2F80ED"),
    ("Unique", "#9B51E0"),
    ("Heroic", "#F2994A"),
    ("Legendary", "#F2C94C"),
    ("Mythic", "#EB5757"),
]

# Skill elements and their effect colours.
ELEMENTS = {
    "Dark": "#4E2C86",
    "Light": "#FFE27A",
    "Water": "#3FA9F5",
    "Wind": "#4CD080",
    "Fire": "#F2553A",
    "Soul": "#C77DFF",
}
