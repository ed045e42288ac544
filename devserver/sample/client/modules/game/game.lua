print("Welcome to the sample game.")
