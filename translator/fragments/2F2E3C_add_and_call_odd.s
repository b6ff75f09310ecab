; words read as code: $7E added to D6.b, then the first of a run of short calls (the words $617F,
; $6180, ... rising by one) to an odd address; further on in the run, the call at $2F2E48
        org     $2F2E3C
        addi.b  #$7E, d6               ; 2F2E3C
        .word   $617F                  ; 2F2E40 bsr.s $2F2EC1
        filler  6                      ; 2F2E42
        .word   $6183                  ; 2F2E48 bsr.s $2F2DCD
