"""Music, effects and voices."""


def jobs(folder):
    return []
