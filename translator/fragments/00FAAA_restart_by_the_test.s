; after the membership test: action 4 at $010042 when Z is clear, else
; variant 21 restarted at $00F450.  The BNE.W's displacement word reads as
; BCLR D2,(A6) from $00FAAC.
        org     $00FAAA
        bne.w   $010042                 ; 00FAAA
        bra.w   $00F450                 ; 00FAAE
