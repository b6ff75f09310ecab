; dash state: at the holding frame request $0089, then the variants from words
; +4 and +6 of the state table at +202, each played to its holding frame, and
; the handler kept in +54 resumed
        org     $04403A
        tst.b   124(a4)                 ; 04403A
        bpl.w   $043424                 ; 04403E
        move.w  #$0089, d0              ; 044042
        jsr     $6AA8.w                 ; 044046 request
        movea.l 202(a4), a0             ; 04404A state table
        move.w  4(a0), 114(a4)          ; 04404E
        jsr     $4D50.l                 ; 044054 animation step
        move.l  #$00044060, (a4)        ; 04405A
        jsr     $01A88C.l               ; 044060 speed scaling
        tst.b   124(a4)                 ; 044066
        bpl.w   $043424                 ; 04406A
        movea.l 202(a4), a0             ; 04406E
        move.w  6(a0), 114(a4)          ; 044072
        jsr     $4D50.l                 ; 044078
        move.l  #$00044084, (a4)        ; 04407E
        tst.b   124(a4)                 ; 044084
        bpl.w   $043424                 ; 044088
        bra.w   $04350A                 ; 04408C
