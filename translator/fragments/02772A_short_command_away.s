; on N clear: a 5-frame command, the direction away from the other side into the
; attribute record, command bits $10 and $01, the direction again
        org     $02772A
        bpl.s   $02772E                 ; 02772A
        rts                             ; 02772C
        move.w  #5, 354(a4)             ; 02772E
        move.b  #1, 371(a4)             ; 027734
        bsr.w   $02677C                 ; 02773A
        movea.l 422(a4), a0             ; 02773E
        move.b  d1, 115(a0)             ; 027742
        ori.b   #$10, 4(a6)             ; 027746
        ori.b   #1, (a6)                ; 02774C
        bsr.w   $02677C                 ; 027750
