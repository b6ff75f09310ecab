; shared button test for button 6
        org     $017AB4
        moveq   #6, d0                  ; 017AB4
        bsr.w   $0177E0                 ; 017AB6
