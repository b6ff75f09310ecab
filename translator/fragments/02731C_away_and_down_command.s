; away-and-down command: after the test $0267EA, unless negative, the direction
; away from A3, its bit 1, and button bit 7
        org     $02731C
        bsr.w   $0267EA                 ; 02731C
        bpl.s   $027324                 ; 027320
        rts                             ; 027322
        bsr.w   $02677C                 ; 027324 direction away from A3
        ori.b   #2, (a6)                ; 027328
        move.b  #$80, 1(a6)             ; 02732C
        rts                             ; 027332
