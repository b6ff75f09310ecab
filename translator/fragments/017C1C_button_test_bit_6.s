; button test of bit 6 (the call itself is at $017C1E)
        org     $017C1C
        moveq   #6, d0                  ; 017C1C
