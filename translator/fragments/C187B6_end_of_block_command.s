; Command 0, the end of a block: an inline block moves the list position
; past itself; the return goes to the list test at $C18746.
        org     $C187B6
        tst.l   d4                      ; C187B6
        bne.s   $C187BC                 ; C187B8
        movea.l a1, a0                  ; C187BA
        move.l  #$00C18746, (a7)        ; C187BC
        rts                             ; C187C2
