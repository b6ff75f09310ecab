; Per-player input update: the main record and the player's second record
; 12 bytes on (zeroed when its kind is 0); a record of kind 3 holds three
; state bytes with their newly pressed bits 12 bytes on.
        org     $C18656
        cmpi.b  #3, (a0)                ; C18656
        beq.s   $C186B4                 ; C1865A
        move.b  d4, d0                  ; C1865C
        bsr.w   $C1866C                 ; C1865E main record
        lea     12(a0), a0              ; C18662 second record
        tst.b   (a0)                    ; C18666
        beq.s   $C186A6                 ; C18668
        move.b  d5, d0                  ; C1866A
        not.b   d0                      ; C1866C state, active high
        move.b  2(a0), d1               ; C1866E
        cmp.b   d0, d1                  ; C18672
        bne.s   $C1868A                 ; C18674
        subq.b  #1, 5(a0)               ; C18676 repeat timer
        bmi.s   $C18682                 ; C1867A
        clr.b   4(a0)                   ; C1867C
        bra.s   $C18694                 ; C18680
        move.b  #8, 5(a0)               ; C18682
        bra.s   $C18690                 ; C18688
        move.b  #16, 5(a0)              ; C1868A changed
        move.b  d0, 4(a0)               ; C18690 repeat
        move.b  d1, 1(a0)               ; C18694
        move.b  d0, 2(a0)               ; C18698
        not.b   d1                      ; C1869C
        and.b   d0, d1                  ; C1869E
        move.b  d1, 3(a0)               ; C186A0 newly pressed
        rts                             ; C186A4
        clr.b   1(a0)                   ; C186A6 no second record
        clr.l   2(a0)                   ; C186AA
        and.b   d7, d2                  ; C186AE
        and.b   d7, d3                  ; C186B0
        rts                             ; C186B2
        and.b   d7, d2                  ; C186B4 three-byte kind
        and.b   d7, d3                  ; C186B6
        move.b  d6, d0                  ; C186B8
        bsr.w   $C186C8                 ; C186BA
        move.b  d5, d0                  ; C186BE
        bsr.w   $C186C8                 ; C186C0
        lsr.w   #8, d6                  ; C186C4
        move.b  d6, d0                  ; C186C6
        addq.l  #1, a0                  ; C186C8 one state byte
        not.b   d0                      ; C186CA
        move.b  (a0), d1                ; C186CC
        move.b  d0, (a0)                ; C186CE
        not.b   d1                      ; C186D0
        and.b   d0, d1                  ; C186D2
        move.b  d1, 12(a0)              ; C186D4
        rts                             ; C186D8
