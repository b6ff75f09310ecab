; the timed button action: its start waits for the event test of $026796 (then 96 frames),
; a running action goes to the step at $0273CE
        org     $027404
        tst.b   371(a4)                 ; 027404
        bne.s   $02741C                 ; 027408
        bsr.w   $026796                 ; 02740A
        bmi.s   $02741E                 ; 02740E
        move.b  #1, 371(a4)             ; 027410
        move.w  #96, 354(a4)            ; 027416
        bra.s   $0273CE                 ; 02741C
        rts                             ; 02741E
