; button test of button bit 7
        org     $0196AA
        moveq   #7, d0                  ; 0196AA
        bsr.w   $0177E0                 ; 0196AC
