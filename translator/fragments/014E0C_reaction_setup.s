; reaction set-up: the reaction number from the row of the move reacted to
; (88 bytes a row, the holder's bit 4 of +224 picking the half, 11 bytes per
; kind, one per reaction code), its script and work pointers from the two
; offset tables, and the reaction state's handler
        org     $014E0C
        jsr     $012804.l               ; 014E0C
        jsr     $011B88.l               ; 014E12 state flags reset
        jsr     $011C00.l               ; 014E18
        lea     $072EB0.l, a0           ; 014E1E reaction table
        moveq   #0, d0                  ; 014E24
        move.b  173(a4), d0             ; 014E26 move reacted to
        subi.w  #12, d0                 ; 014E2A
        mulu.w  #88, d0                 ; 014E2E
        movea.l 178(a4), a1             ; 014E32 holder
        btst    #4, 224(a1)             ; 014E36
        beq.w   $014E46                 ; 014E3C
        addi.l  #44, d0                 ; 014E40
        cmpi.b  #1, 172(a4)             ; 014E46 kind
        beq.w   $014E7C                 ; 014E4C
        addi.l  #11, d0                 ; 014E50
        cmpi.b  #2, 172(a4)             ; 014E56
        beq.w   $014E7C                 ; 014E5C
        move.b  #6, $66BB(a5)           ; 014E60 hook request
        addi.l  #11, d0                 ; 014E66
        cmpi.b  #3, 172(a4)             ; 014E6C
        beq.w   $014E7C                 ; 014E72
        addi.l  #11, d0                 ; 014E76
        moveq   #0, d1                  ; 014E7C
        move.b  302(a4), d1             ; 014E7E reaction code
        add.l   d1, d0                  ; 014E82
        adda.l  d0, a0                  ; 014E84
        move.b  (a0), 303(a4)           ; 014E86 reaction number
        moveq   #0, d0                  ; 014E8A
        move.b  303(a4), d0             ; 014E8C
        add.w   d0, d0                  ; 014E90
        moveq   #0, d1                  ; 014E92
        lea     $072BA0.l, a0           ; 014E94 script offsets
        move.w  0(a0,d0.w), d1          ; 014E9A
        add.l   a0, d1                  ; 014E9E
        move.l  d1, 194(a4)             ; 014EA0
        moveq   #0, d1                  ; 014EA4
        lea     $016AF8.l, a0           ; 014EA6 work block offsets
        move.w  0(a0,d0.w), d1          ; 014EAC
        add.l   a0, d1                  ; 014EB0
        move.l  d1, 198(a4)             ; 014EB2
        move.l  #$00014EC0, (a4)        ; 014EB6
        bra.w   $014AF2                 ; 014EBC
