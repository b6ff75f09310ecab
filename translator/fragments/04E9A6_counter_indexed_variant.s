; action variant from the counter byte +421 modulo the cycle length +212,
; taken from the word table at +202; a changed counter restarts the
; animation; ends when the other record's bit 2 of +226 is set
        org     $04E9A6
        moveq   #0, d0                  ; 04E9A6
        move.b  421(a4), d0             ; 04E9A8
        beq.w   $04E9B8                 ; 04E9AC
        move.w  212(a4), d1             ; 04E9B0
        divu.w  d1, d0                  ; 04E9B4
        swap    d0                      ; 04E9B6
        movea.l 202(a4), a0             ; 04E9B8
        add.w   d0, d0                  ; 04E9BC
        move.w  0(a0,d0.w), 114(a4)     ; 04E9BE
        moveq   #0, d0                  ; 04E9C4
        move.b  421(a4), d0             ; 04E9C6
        cmp.b   210(a4), d0             ; 04E9CA
        beq.w   $04E9DE                 ; 04E9CE
        move.b  421(a4), 210(a4)        ; 04E9D2
        move.w  #$FFFF, 120(a4)         ; 04E9D8
        movea.l 182(a4), a0             ; 04E9DE
        btst    #2, 226(a0)             ; 04E9E2
        beq.w   $04E0C0                 ; 04E9E8 frame tail
        jmp     $01AEFE.l               ; 04E9EC
