; Frame entry load: timer, attribute, hold and flag bytes, the frame count,
; then the frame record from the action's table in bank 0 ($23C008).
        org     $004DE4
        move.b  (a0), 122(a4)           ; 004DE4
        move.b  1(a0), 126(a4)          ; 004DE8
        move.b  4(a0), 124(a4)          ; 004DEE
        move.b  5(a0), 125(a4)          ; 004DF4
        addq.w  #1, 128(a4)             ; 004DFA
        move.w  2(a0), d0               ; 004DFE frame number
        move.w  112(a4), d1             ; 004E02 action
        lea     $005C2C(pc), a0         ; 004E06
        add.w   d1, d1                  ; 004E0A
        move.w  0(a0,d1.w), d1          ; 004E0C frame-record table index
        bsr.w   $002B04                 ; 004E10 bank 0
        lea     $23C008.l, a0           ; 004E14
        add.w   d1, d1                  ; 004E1A
        add.w   d1, d1                  ; 004E1C
        movea.l 0(a0,d1.w), a0          ; 004E1E
        mulu.w  #6, d0                  ; 004E22
        adda.w  d0, a0                  ; 004E26
        bsr.w   $002B18                 ; 004E28 bank 1
        moveq   #-1, d0                 ; 004E2C
        move.l  a0, 40(a4)              ; 004E2E frame record
        rts                             ; 004E32
