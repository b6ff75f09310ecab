; advancing attack: a child at each cue, the count, the last shot at the other's key, the end check
        org     $04A9AA
        tst.b   125(a4)                 ; 04A9AA
        bpl.w   $04AA1E                 ; 04A9AE
        andi.b  #$7F, 125(a4)           ; 04A9B2
        lea     $04A402(pc), a0         ; 04A9B8
        move.w  44(a4), d1              ; 04A9BC
        addq.w  #8, d1                  ; 04A9C0
        move.w  112(a4), d2             ; 04A9C2
        move.w  198(a4), d3             ; 04A9C6
        move.w  #0, d5                  ; 04A9CA
        move.w  #0, d6                  ; 04A9CE
        jsr     $0001A7CA.l             ; 04A9D2
        subq.w  #1, 210(a4)             ; 04A9D8
        bne.w   $04AA1E                 ; 04A9DC
        move.l  #$0004A9E6, (a4)        ; 04A9E0
        tst.b   125(a4)                 ; 04A9E6
        bpl.w   $04AA1E                 ; 04A9EA
        andi.b  #$7F, 125(a4)           ; 04A9EE
        movea.l 182(a4), a1             ; 04A9F4
        lea     $04A402(pc), a0         ; 04A9F8
        move.w  44(a1), d1              ; 04A9FC
        subq.w  #8, d1                  ; 04AA00
        move.w  112(a4), d2             ; 04AA02
        move.w  200(a4), d3             ; 04AA06
        move.w  #0, d5                  ; 04AA0A
        move.w  #0, d6                  ; 04AA0E
        jsr     $0001A7CA.l             ; 04AA12
        move.l  #$0004AA1E, (a4)        ; 04AA18
        tst.b   124(a4)                 ; 04AA1E
        bpl.w   $049972                 ; 04AA22
        andi.b  #$EF, 228(a4)           ; 04AA26
        jmp     $0001ADE2.l             ; 04AA2C
