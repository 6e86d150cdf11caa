"""The asset baker: each module turns one kind of source into jobs for the oven."""
