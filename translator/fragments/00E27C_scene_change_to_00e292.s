; both background layers rewritten and the scene at $00E292 installed
        org     $00E27C
        move.w  #$0020, $3078(a5)       ; 00E27C
        move.b  #3, $2786(a5)           ; 00E282 layer_update_bits
        move.l  #$0000E292, $500(a5)    ; 00E288 frame_record handler
        rts                             ; 00E290
