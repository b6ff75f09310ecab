; clears bits 0 to 4 of byte +244; debug digits or the input masking
        org     $025ED0
        filler  2                      ; 025ED0 the code starts at 025ED2
        andi.b  #$E0, $F4(a4)          ; 025ED2
        tst.w   -$8000(a5)             ; 025ED8
        beq.s   $025F18                ; 025EDC
        move.b  $5AEC(a5), d1          ; 025EDE
        move.w  #$725C, d2             ; 025EE2
        jsr     $677A.w                ; 025EE6
        filler  46                     ; 025EEA
        jsr     $13F52.l               ; 025F18
