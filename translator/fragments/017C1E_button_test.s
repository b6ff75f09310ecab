; shared button test for the button in D0
        org     $017C1E
        bsr.w   $0177E0                 ; 017C1E
