; two-way branch on Z: the frame tail at $00EB0A, or the restart of variant 23 at $00F510
        org     $0100CA
        bne.w   $00EB0A                 ; 0100CA
        bra.w   $00F510                 ; 0100CE
