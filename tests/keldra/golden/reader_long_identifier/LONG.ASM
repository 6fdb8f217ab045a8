LAYOUT $0801:
	abcdefghijabcdefghijabcdefghijabcd ENDL
