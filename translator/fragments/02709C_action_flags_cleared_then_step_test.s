; action flags cleared, then the step-end test of $0267EA
        org     $02709C
        clr.b   372(a4)                 ; 02709C
        bsr.w   $0267EA                 ; 0270A0
