; table records read as code: an illegal opcode, then records of an OR into D3.b, a product of
; D0.w and the word below A0 and a short branch back
        org     $2EC7C0
        .word   $4AFC                  ; 2EC7C0 illegal
        filler  4                      ; 2EC7C2
        ori.b   #$4D, d3               ; 2EC7C6
        mulu.w  -(a0), d0              ; 2EC7CA
        asr.w   -(a0)                  ; 2EC7CC
        asr.b   #8, d0                 ; 2EC7CE
        nop                            ; 2EC7D0
        nop                            ; 2EC7D2
        ori.b   #$5B, d3               ; 2EC7D4
        mulu.w  -(a0), d0              ; 2EC7D8
        bra.s   $2EC7C0                ; 2EC7DA
        filler  6                      ; 2EC7DC
        ori.b   #$69, d3               ; 2EC7E2
        mulu.w  -(a0), d0              ; 2EC7E6
        bra.s   $2EC7CE                ; 2EC7E8
