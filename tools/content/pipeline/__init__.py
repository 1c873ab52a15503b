"""What runs the steps: jobs, the cache and the incremental build."""
