; an $FF-terminated string on the fix layer with attribute $13, one column
; ($00200000) per character
        org     $0017A2
        move.w  #$1300, d0              ; 0017A2
        move.l  #$00200000, d1          ; 0017A6
        jsr     $0061F8.l               ; 0017AC
