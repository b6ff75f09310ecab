; Clears an area from A0 (one word every 4 bytes) and fills its start with
; the marker word.
        org     $C13CFC
        filler  2                       ; C13CFC the fragment starts at C13CFE
        movem.l a0, -(a7)               ; C13CFE
        move.w  $A0E(a5), d7            ; C13D02 area size
        lsr.w   #1, d7                  ; C13D06
        subq.w  #1, d7                  ; C13D08
        moveq   #0, d0                  ; C13D0A
clear:
        move.w  d0, (a0)                ; C13D0C
        addq.l  #4, a0                  ; C13D0E
        dbra    d7, clear               ; C13D10
        movea.l (a7)+, a0               ; C13D14
        move.w  #$0202, d0              ; C13D16
        move.w  d6, d5                  ; C13D1A
        cmpi.w  #1, d5                  ; C13D1C
        bne.s   mark                    ; C13D20
        move.w  #$0200, d0              ; C13D22
        moveq   #2, d5                  ; C13D26
mark:
        move.w  d0, (a0)                ; C13D28
        addq.l  #4, a0                  ; C13D2A
        subq.w  #2, d5                  ; C13D2C
        bne.s   mark                    ; C13D2E
        rts                             ; C13D30
