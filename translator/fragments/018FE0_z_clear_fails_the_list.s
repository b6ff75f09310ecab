; with Z clear from the code before the move check list fails at once
        org     $018FE0
        bne.w   $0190B4                 ; 018FE0
