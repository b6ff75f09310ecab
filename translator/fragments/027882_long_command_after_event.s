; on Z clear the behaviour choice again; else the event-3 test, and on success
; command bit 0 at A6+4, a 600-frame timer and the direction towards the other side
        org     $027882
        bne.w   $02781A                 ; 027882
        bsr.w   $0267AC                 ; 027886
        bpl.s   $02788E                 ; 02788A
        rts                             ; 02788C
        ori.b   #1, 4(a6)               ; 02788E
        move.w  #$0258, 354(a4)         ; 027894
        bsr.w   $02676A                 ; 02789A
