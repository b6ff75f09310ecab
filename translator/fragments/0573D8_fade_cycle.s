; fade cycle: up, counted at +206 (ends once it has passed 2), down, up with
; variant 3, down, then the saved variant and up again
        org     $0573D8
        tst.w   d0                      ; 0573D8
        bpl.w   $056682                 ; 0573DA
        move.l  #$00057438, (a4)        ; 0573DE
        addq.b  #1, 206(a4)             ; 0573E4
        cmpi.b  #2, 206(a4)             ; 0573E8
        bgt.w   $056682                 ; 0573EE
        move.l  #$000573F8, (a4)        ; 0573F2
        bsr.w   $057492                 ; 0573F8 fade down
        tst.w   d0                      ; 0573FC
        bpl.w   $056682                 ; 0573FE
        move.w  #3, 114(a4)             ; 057402
        move.l  #$0005740E, (a4)        ; 057408
        bsr.w   $05746A                 ; 05740E fade up
        tst.w   d0                      ; 057412
        bpl.w   $056682                 ; 057414
        move.l  #$0005741E, (a4)        ; 057418
        bsr.w   $057492                 ; 05741E fade down
        tst.w   d0                      ; 057422
        bpl.w   $056682                 ; 057424
        move.w  204(a4), 114(a4)        ; 057428
        move.l  #$000573D4, (a4)        ; 05742E
        bra.w   $056682                 ; 057434
