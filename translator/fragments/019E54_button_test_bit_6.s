; button test of button bit 6
        org     $019E54
        moveq   #6, d0                  ; 019E54
        bsr.w   $0177E0                 ; 019E56
