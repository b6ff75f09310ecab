; special move start: state preparation, the button pick, word +246 and
; request $0453
        org     $04D7A8
        jsr     $01A756.l               ; 04D7A8 state preparation
        move.b  125(a3), 420(a4)        ; 04D7AE button pick
        move.w  #$00D6, 246(a4)         ; 04D7B4
        move.w  #$0453, d0              ; 04D7BA
        jsr     $6AA8.w                 ; 04D7BE request
