; Runner command helper: parameter byte to the high half of D5, the next
; block word to its low half.
        org     $C187C4
        swap    d1                      ; C187C4
        move.l  d1, d5                  ; C187C6
        move.w  (a1)+, d5               ; C187C8
        rts                             ; C187CA
