; the long at A1 := $00020000
        org     $056620
        move.l  #$00020000, (a1)        ; 056620
        rts                             ; 056626
; the five tally pointers: side 1's counters and score, then side 2's when bit 0
; of the side select is set
        move.l  #$0010E770, $685E(a5)   ; 056628
        move.l  #$0010E76C, $6862(a5)   ; 056630
        move.l  #$0010E774, $6866(a5)   ; 056638
        move.l  #$0010E854, $686A(a5)   ; 056640
        move.l  #$001081FC, $686E(a5)   ; 056648
        btst    #0, $678D(a5)           ; 056650
        beq.s   $056680                 ; 056656
        move.l  #$0010E77C, $685E(a5)   ; 056658
        move.l  #$0010E778, $6862(a5)   ; 056660
        move.l  #$0010E780, $6866(a5)   ; 056668
        move.l  #$0010E858, $686A(a5)   ; 056670
        move.l  #$001083FC, $686E(a5)   ; 056678
        rts                             ; 056680
