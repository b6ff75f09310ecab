; request 6 into the request ring with D0, D1 and A0 kept
        org     $006A44
        movem.l d0-d1/a0, -(a7)         ; 006A44
        move.w  #6, d0                  ; 006A48
        bsr.w   $006AA8                 ; 006A4C queue the request
        movem.l (a7)+, d0-d1/a0         ; 006A50
        rts                             ; 006A54
