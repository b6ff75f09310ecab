; move check list entered at the test of command 3 (its marker is set by the code before)
        org     $017B32
        btst    #6, 5(a6)               ; 017B32
