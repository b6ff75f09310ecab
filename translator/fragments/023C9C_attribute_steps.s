; The two x position tables of the label walk at $023C4E (a negative word
; ends a table), then the handler $023CAC: every second pass byte +58 takes
; the next byte of the table at $023CEC until its $FF, with the animation
; kept in step with the parent's action.
        org     $023C9C
        .word   $0020                   ; 023C9C ori.b #$1A, -(a0)
        .word   $001A                   ; 023C9E
        .word   $0014                   ; 023CA0 ori.b #$FF, (a4)
        .word   $00FF                   ; 023CA2
        .word   $011F                   ; 023CA4 btst d0, (a7)+
        .word   $0125                   ; 023CA6 btst d0, -(a5)
        .word   $012B                   ; 023CA8 btst d0, -1(a3)
        .word   $FFFF                   ; 023CAA
        subq.w  #1, 210(a4)             ; 023CAC
        bpl.w   $023D06                 ; 023CB0
        move.w  #1, 210(a4)             ; 023CB4
        lea     $023CEC(pc), a0         ; 023CBA
        moveq   #0, d0                  ; 023CBE
        move.b  209(a4), d0             ; 023CC0
        move.b  0(a0,d0.w), d0          ; 023CC4
        cmpi.b  #$FF, d0                ; 023CC8
        beq.s   $023CDA                 ; 023CCC
        addq.b  #1, 209(a4)             ; 023CCE
        move.b  d0, 58(a4)              ; 023CD2
        bra.w   $023D06                 ; 023CD6
        move.b  208(a4), 58(a4)         ; 023CDA end of the steps
        move.b  #4, 207(a4)             ; 023CE0
        bra.w   $02368A                 ; 023CE6
