; level byte 4 or more goes back to the decision step; below it byte +372 is cleared and the
; event test at $0267DA decides: a negative result or a non-zero level byte goes to the tail
; at $025ED2, else $E0 goes into command byte 8 first
        org     $026124
        cmpi.b  #4, $6826(a5)          ; 026124
        bge.w   $025E0C                ; 02612A
        clr.b   372(a4)                ; 02612E
        bsr.w   $0267DA                ; 026132
        bmi.w   $025ED2                ; 026136
        tst.b   $6826(a5)              ; 02613A
        bne.w   $025ED2                ; 02613E
        move.b  #$E0, 8(a6)            ; 026142
        bra.w   $025ED2                ; 026148
