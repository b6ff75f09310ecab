; two-way state start, second way: the reaction byte becomes 1 unless bit 6
; of +251 is set, the other fighter's facing inverted, reaction bit 7
; cleared, handler $045E7E: the frame tail while bit 7 stays clear
        org     $045E52
        clr.b   209(a4)                 ; 045E52
        btst    #6, 251(a4)             ; 045E56
        bne.w   $045E66                 ; 045E5C
        ori.b   #$01, 209(a4)           ; 045E60
        jsr     $01ABF6.l               ; 045E66
        jsr     $01166A.l               ; 045E6C facing from the other
        andi.b  #$7F, 209(a4)           ; 045E72
        move.l  #$00045E7E, (a4)        ; 045E78
        tst.b   209(a4)                 ; 045E7E
        bpl.w   $0448C2                 ; 045E82 frame tail
        clr.w   50(a4)                  ; 045E86
        ori.b   #$02, 228(a4)           ; 045E8A
        move.w  #$006A, d1              ; 045E90
        jsr     $002B2C.l               ; 045E94 random byte
