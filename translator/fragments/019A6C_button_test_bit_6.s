; button test of button bit 6
        org     $019A6C
        moveq   #6, d0                  ; 019A6C
        bsr.w   $0177E0                 ; 019A6E
