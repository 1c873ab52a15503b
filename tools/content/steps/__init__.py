"""One module for each kind of source. Each has `jobs(content)`, which yields its `Job`s."""
